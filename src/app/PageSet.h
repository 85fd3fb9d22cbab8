#pragma once

#include <QString>
#include <memory>
#include <vector>

struct Game;
class Navigator;
class Page;
class TitlePage;

// Builds every page of the game once and registers it with the navigator.
class PageSet {
  public:
    PageSet(Game& game, Navigator& navigator, const QString& dataPath, int tickMilliseconds);
    ~PageSet();

    TitlePage* titlePage() const { return m_titlePage; }

  private:
    std::vector<std::unique_ptr<Page>> m_pages;
    TitlePage* m_titlePage = nullptr;
};

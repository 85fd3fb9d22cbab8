#pragma once

#include "core/league/MidweekNews.h"
#include "ui/Page.h"

class QLabel;

// The week's news, printed as the front page of a local paper.
class MidweekNewsPage final : public Page {
    Q_OBJECT

  public:
    explicit MidweekNewsPage(const PageContext& context);

  protected:
    void showView() override;

  private:
    MidweekNews m_news;
    QLabel* m_masthead = nullptr;
    QLabel* m_dateline = nullptr;
    QLabel* m_headline = nullptr;
};

#pragma once

#include "core/prematch/ScoutingLetter.h"
#include "ui/Page.h"

class QLabel;

// The scout's letter on white paper, with his portrait.
class ScoutingLetterPage final : public Page {
    Q_OBJECT

  public:
    explicit ScoutingLetterPage(const PageContext& context);

  protected:
    void showView() override;

  private:
    ScoutingLetter m_letter;
    QLabel* m_opponent = nullptr;
    QLabel* m_dear = nullptr;
    QLabel* m_body = nullptr;
    QLabel* m_picture = nullptr;
};

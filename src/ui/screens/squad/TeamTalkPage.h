#pragma once

#include <array>

#include "core/squad/TeamTalk.h"
#include "ui/Page.h"

class QComboBox;
class QLabel;

// The team talk: six lists of instructions in three rows of two, and the formation.
class TeamTalkPage final : public Page {
    Q_OBJECT

  public:
    explicit TeamTalkPage(const PageContext& context);

  protected:
    void showView() override;

  private:
    TeamTalk m_talk;
    std::array<QComboBox*, kTalkInstructions> m_lists{};
    QLabel* m_formation = nullptr;
};

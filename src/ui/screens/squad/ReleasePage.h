#pragma once

#include <array>

#include "core/game/GameState.h"
#include "core/squad/Release.h"
#include "ui/Page.h"

class BandedGrid;
class QLabel;
class QPushButton;

// The squad with a release button on each row: the lad chosen makes room for the
// trialist being signed.
class ReleasePage final : public Page {
    Q_OBJECT

  public:
    explicit ReleasePage(const PageContext& context);

  protected:
    void arrive() override;
    void showView() override;

  private:
    Release m_release;
    BandedGrid* m_grid = nullptr;
    std::array<QPushButton*, kSquadSize + 1> m_releaseButtons{};
    std::array<QLabel*, kSquadSize + 1> m_injury{};
    QLabel* m_signing = nullptr;
    QLabel* m_memo = nullptr;
};

/*
 * Declares the trialists page, which holds the Trialists logic and, for each offer row, a
 * prospects label and a sign button.
 */
#pragma once

#include <array>

#include "core/game/GameState.h"
#include "core/squad/Trialists.h"
#include "ui/Page.h"

class BandedGrid;
class QLabel;
class QPushButton;

// This week's three trialists, each with a button to sign him.
class TrialistsPage final : public Page {
    Q_OBJECT

  public:
    explicit TrialistsPage(const PageContext& context);

  protected:
    void arrive() override;
    void showView() override;

  private:
    Trialists m_trialists;
    BandedGrid* m_grid = nullptr;
    // Indexed from 1 to kTrialistOffers; entry 0 stays null.
    std::array<QLabel*, kTrialistOffers + 1> m_prospects{};
    std::array<QPushButton*, kTrialistOffers + 1> m_sign{};
    QLabel* m_memo = nullptr;
};

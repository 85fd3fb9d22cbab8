/*
 * Declares the line-up page, which holds the LineUp model and one Sheet of label pointers for each
 * side.
 */
#pragma once

#include <array>

#include "core/game/GameState.h"
#include "core/game/RowRole.h"
#include "core/prematch/LineUp.h"
#include "ui/Page.h"

class QLabel;

// Match day: the two team sheets facing each other, then kick-off.
class LineUpPage final : public Page {
    Q_OBJECT

  public:
    explicit LineUpPage(const PageContext& context);

  protected:
    void showView() override;

  private:
    struct Sheet {
        QLabel* team = nullptr;
        // The array has kMatchDaySquad + 1 entries so the names can be indexed from 1; entry 0
        // stays null.
        std::array<QLabel*, kMatchDaySquad + 1> names{};
        QLabel* coach = nullptr;
    };
    QWidget* buildSheet(Sheet& sheet, const QString& side, const QString& prefix, RowRole band);

    LineUp m_lineUp;
    Sheet m_home;
    Sheet m_away;
};

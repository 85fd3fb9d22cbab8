/*
 * Sets up the game's whole look once, through applyGameStyle: the desktop's typeface at the
 * laid-out size, a Fusion-based proxy style, a fixed palette and one style sheet. After that,
 * pages choose a look from the sheet by setting the "look" property with setLook. The rest are
 * free helpers that pages call while building or drawing: band colours through rowColour and
 * paintRow, colours for the self-drawn clock and commentary bar, a pre-drawn rounded box, and
 * fonts sized from the game's own point scale. No state is shared beyond what applyGameStyle
 * installs on the application.
 */
#include "ui/Style.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QWidget>

namespace ui {

namespace {

// The size the pages were laid out for.
constexpr qreal kBodyPoints = 11;

// The game's own colours for every part of every control, so that a dark or
// high-contrast desktop theme cannot make its text vanish.
QPalette gamePalette() {
    const QColor paper(246, 241, 228);
    const QColor ink(30, 30, 40);
    const QColor faded(110, 110, 110);
    QPalette palette;
    // Each of the three groups gets the same colours, so a window that loses focus keeps its look.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // Only the Disabled group differs: its text-carrying roles take the faded grey instead of
        // the ink.
        const bool disabled = group == QPalette::Disabled;
        palette.setColor(group, QPalette::Window, paper);
        palette.setColor(group, QPalette::WindowText, disabled ? faded : ink);
        palette.setColor(group, QPalette::Base, Qt::white);
        palette.setColor(group, QPalette::AlternateBase, QColor(240, 235, 220));
        palette.setColor(group, QPalette::Text, disabled ? faded : ink);
        palette.setColor(group, QPalette::PlaceholderText, faded);
        palette.setColor(group, QPalette::Button, QColor(232, 226, 208));
        palette.setColor(group, QPalette::ButtonText, disabled ? faded : ink);
        palette.setColor(group, QPalette::BrightText, Qt::white);
        palette.setColor(group, QPalette::Highlight, QColor(47, 125, 58));
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
        palette.setColor(group, QPalette::ToolTipBase, QColor(255, 251, 230));
        palette.setColor(group, QPalette::ToolTipText, ink);
        palette.setColor(group, QPalette::Link, QColor(31, 90, 40));
        palette.setColor(group, QPalette::Light, Qt::white);
        palette.setColor(group, QPalette::Midlight, QColor(236, 231, 217));
        palette.setColor(group, QPalette::Mid, QColor(184, 173, 146));
        palette.setColor(group, QPalette::Dark, QColor(120, 112, 94));
        palette.setColor(group, QPalette::Shadow, QColor(60, 56, 47));
    }
    return palette;
}

// Every look of the game. Pages name a look with setLook(); the match page's scoreboard
// is styled by its object name. (Its clock and the commentary bar draw themselves, in
// the colours below the sheet.)
const char* const kStyleSheet = R"(
    MainWindow, Page, HelpPage { background-color: #f6f1e4; }
    QPushButton {
        background-color: #2f7d3a; color: white; font-weight: bold;
        border: 2px solid #1f5a28; border-radius: 8px; padding: 6px 16px;
    }
    QPushButton:hover { background-color: #3a9147; }
    QPushButton:pressed { background-color: #23612c; }
    QPushButton:disabled { background-color: #9fb8a3; border-color: #86a08a; color: #eef3ee; }
    QPushButton:focus { border: 3px solid #0b1a33; padding: 5px 15px; }
    QPushButton[look="picture"] {
        background-color: transparent; border: 1px solid transparent; padding: 2px;
    }
    QPushButton[look="picture"]:hover { border: 1px solid #2f7d3a; background-color: #e6efe0; }
    QPushButton[look="picture"]:focus { border: 3px solid #0b1a33; padding: 0px; }
    QComboBox { padding: 4px 8px; }
    QComboBox:focus { border: 3px solid #0b1a33; padding: 2px 6px; }
    SlotLabel { border: 2px solid transparent; }
    SlotLabel:focus { border: 2px solid #0b1a33; }
    SlotLabel[picked="true"] { border: 3px dashed #a8321e; background-color: #fff3b0; }
    QFrame#scoreboard:focus { border: 3px solid #ffd84a; }

    QFrame[look="card"] {
        background-color: white; border: 1px solid #c9c2ad; border-radius: 10px;
    }
    QFrame[look="sheet"] {
        background-color: white; border: 2px solid #b8ad92; border-radius: 10px;
    }
    QFrame[look="paper"] { background-color: white; border: 1px solid #cfc6b0; }
    QFrame[look="newsprint"] { background-color: #fcfaf0; border: 1px solid #3d3a30; }
    QFrame[look="divider"] { color: #d8d2c0; }
    QLabel[look="prompt"] { color: #55604f; }
    QLabel[look="hint"] { color: #6b705f; font-style: italic; }
    QLabel[look="caption"] { color: #6b6250; }
    QLabel[look="refusal"] { color: #a8321e; font-weight: bold; }
    QLabel[look="ink"] { color: #1f2a5a; }
    QLabel[look="framed"] { border: 1px solid #cfc6b0; padding: 4px; }
    QLabel[look="versus"] { color: #2f7d3a; }

    QFrame#scoreboard {
        background-color: #14284b; border: 3px solid #0b1a33; border-radius: 14px;
    }
    QFrame#scoreboard QLabel { color: white; background: transparent; }
    QFrame#scoreboard QLabel#homeGoal, QFrame#scoreboard QLabel#awayGoal,
    QFrame#scoreboard QLabel#scoreDash { color: #ffd84a; }
    QFrame[look="scorers"] {
        background-color: #14284b; border: 3px solid #0b1a33; border-radius: 10px;
    }
    QFrame[look="scorers"] QLabel { color: #cfe0ff; background: transparent; }
)";

// Fusion, with the menu bar's overflow arrow drawn here: Fusion looks it up in the
// desktop's icon theme, and that loads every picture plug-in before the first frame.
class GameStyle final : public QProxyStyle {
  public:
    // The proxy wraps a Fusion style made by name, so every call not overridden here falls through
    // to Fusion.
    GameStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        // Only the horizontal extension button's icon is replaced; every other standard pixmap
        // comes from the wrapped style.
        if (which == SP_ToolBarHorizontalExtensionButton) {
            return overflowArrow();
        }
        return QProxyStyle::standardIcon(which, option, widget);
    }

  private:
    // Draws the icon anew on each call: two chevrons on a transparent 16 by 16 pixmap, in the
    // palette's ink colour. With left at 3.5, the first stroke runs from (3.5, 4) to (7.5, 8) to
    // (3.5, 12). With left at 8.5, the second ends at x 12.5, inside the 16 pixels.
    static QIcon overflowArrow() {
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(30, 30, 40), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath chevrons;
        for (const qreal left : {3.5, 8.5}) {
            chevrons.moveTo(left, 4);
            chevrons.lineTo(left + 4, 8);
            chevrons.lineTo(left, 12);
        }
        painter.drawPath(chevrons);
        return QIcon(pixmap);
    }
};

}  // namespace

// The fields are given in ClockColours order: board, face, frame, digits. The board matches the
// scoreboard's #14284b in the style sheet, so the clock blends into it.
ClockColours clockColours() {
    // The scoreboard's navy (above) behind it.
    return {QColor(0x14, 0x28, 0x4b), QColor(0x05, 0x0d, 0x1c), QColor(0x31, 0x47, 0x6f),
            QColor(0xff, 0x9f, 0x1c)};
}

CommentaryColours commentaryColours() {
    // An alpha of 200 on the ground lets the pitch show through the bar. The edge is a little
    // see-through too.
    return {QColor(10, 20, 40, 200), QColor(255, 216, 74, 220), Qt::white};
}

QPixmap roundedBox(QSize size, qreal ratio, const QColor& ground, const QColor& fill,
                   const QColor& edge, qreal radius) {
    // The pixmap is made in device pixels and then told its ratio, so the painter works in logical
    // units. For example, a size of 100 x 40 at ratio 2 gives a 200 x 80 pixmap that is drawn as
    // 100 x 40.
    QPixmap box(size * ratio);
    box.setDevicePixelRatio(ratio);
    // The ground is filled first because it is all that shows outside the rounded outline, at the
    // corners.
    box.fill(ground);
    QPainter p(&box);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    // The outline is inset by one pixel on every side, so the 2-pixel pen, which is centred on the
    // path, is not cut off at the pixmap's edge.
    outline.addRoundedRect(QRectF(QPointF(), size).adjusted(1, 1, -1, -1), radius, radius);
    p.fillPath(outline, fill);
    p.strokePath(outline, QPen(edge, 2));
    return box;
}

void applyGameStyle(QApplication& app) {
    // The desktop's choice of typeface, at the size the pages were laid out for.
    QFont font = QGuiApplication::font();
    // Only the size is forced; the family and other attributes stay the desktop's.
    font.setPointSizeF(kBodyPoints);
    app.setFont(font);
    // The style is set before the palette because QApplication::setStyle puts the palette back to
    // defaults; set the other way round, the game's colours would be lost.
    app.setStyle(new GameStyle);  // the application owns it
    app.setPalette(gamePalette());
    // The sheet is plain ASCII, so reading it as Latin-1 leaves it unchanged.
    app.setStyleSheet(QString::fromLatin1(kStyleSheet));
}

void setLook(QWidget* widget, const char* look) {
    // The value is stored as a QString, which the sheet's [look="..."] selectors compare against.
    widget->setProperty("look", QString::fromLatin1(look));
}

QColor rowColour(RowRole role) {
    // Roles share colours in groups: Starter, Listed and OddLine get one band, Substitute and
    // EvenLine a second, Reserve and ManOfTheMatch a third.
    switch (role) {
        case RowRole::Starter:
        case RowRole::Listed:
        case RowRole::OddLine:
            return {192, 192, 255};
        case RowRole::Substitute:
        case RowRole::EvenLine:
            return {255, 255, 192};
        case RowRole::Reserve:
        case RowRole::ManOfTheMatch:
            return {255, 224, 192};
        case RowRole::OwnClub:
            return {255, 192, 192};
        case RowRole::Champions:
            return {255, 228, 150};
        case RowRole::Plain:
            return {255, 255, 255};
    }
    // Reached only when role holds a value outside the listed enumerators; it falls back to white,
    // as Plain does.
    return {255, 255, 255};
}

QColor bandInk() {
    return {20, 20, 40};
}

void paintRow(QWidget* widget, RowRole role) {
    // Without auto-fill, a plain QWidget does not paint its Window colour, so the band would not
    // show.
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, rowColour(role));
    // The ink is fixed, so text stays dark on the light bands whatever palette the widget
    // inherited.
    palette.setColor(QPalette::WindowText, bandInk());
    widget->setPalette(palette);
}

qreal screenPointSize(int gamePoints) {
    // Maps the game's 8 to kBodyPoints. Traced: 8 gives 11, 10 gives 13.75, and 20 gives 27.5
    // points.
    return gamePoints * kBodyPoints / 8.0;
}

QFont headingFont(qreal pointSize) {
    // Starts from the application font, so headings keep the family applyGameStyle set and change
    // only size and weight.
    QFont font = QApplication::font();
    font.setPointSizeF(pointSize);
    font.setBold(true);
    return font;
}

QFont monoFont(qreal pointSize, bool bold) {
    // Asks the platform for its fixed-width face rather than naming a family.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QFont serifFont(qreal pointSize, bool bold, bool italic) {
    // The family is asked for by name; the Serif style hint lets font matching pick another serif
    // face if that one is absent.
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

}  // namespace ui

#pragma once

#include <QObject>

class QWidget;

// A double click never goes through two pages: a press on a page that came within the
// double-click time of the mouse press that brought the page up is the second half of
// that click, so it is not for the new page. Only the mouse is held back, and only for
// that moment, so quick play stays quick.
class PressGuard final : public QObject {
  public:
    // Guards the pages shown in area (a widget whose content changes with the page).
    explicit PressGuard(QWidget* area);
    ~PressGuard() override;

    // A new page has come up.
    void pageChanged();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* m_area;
    quint64 m_lastPress = 0;  // the time of the last press on a page, by the events' clock
    quint64 m_changedAt = 0;
    bool m_guarding = false;
};

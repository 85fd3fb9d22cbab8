#pragma once

#include "ui/GameWindow.h"

class QLabel;
class QPushButton;

// The title page: starts a new game while it is shown, then lets the coach in.
class TitlepageWindow final : public GameWindow {
    Q_OBJECT

  public:
    TitlepageWindow(Game& game, Navigator& navigator, QString dataPath);

    QPushButton* continueButton() const { return m_continue; }

  signals:
    // The squad data file could not be used; the message names the file and the fault.
    void setupFailed(const QString& message);

  protected:
    void fill() override;

  private:
    void runSetup();

    QString m_dataPath;
    QLabel* m_picture = nullptr;
    QPushButton* m_continue = nullptr;
};

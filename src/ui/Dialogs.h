#pragma once

#include <QString>
#include <functional>
#include <memory>

class QMessageBox;
class QWidget;

// Questions and messages put to the coach in a small box over the game window. Tests
// answer and read them in the coach's place.
class Dialogs {
  public:
    struct Question {
        QString text;
        QString yes;  // the caption of the button that goes ahead
        QString no;   // the caption of the one that changes nothing
    };
    using Answerer = std::function<bool(const Question& question)>;
    using Listener = std::function<void(const QString& title, const QString& message)>;

    void setWindow(QWidget* window) { m_window = window; }

    // True when the coach goes ahead; Escape and closing the box answer no.
    bool confirm(const Question& question);
    // Tells the coach something without holding the game up.
    void tell(const QString& title, const QString& message);

    // The box a question is put in: Cancel is the default, so Enter by habit changes
    // nothing; Escape is Cancel too.
    std::unique_ptr<QMessageBox> questionBox(const Question& question) const;

    void answerWith(Answerer answerer) { m_answerer = std::move(answerer); }
    void listenWith(Listener listener) { m_listener = std::move(listener); }

  private:
    QWidget* m_window = nullptr;
    Answerer m_answerer;
    Listener m_listener;
};

namespace ui {

// False on the platforms that show no window at all (offscreen, minimal), where a box
// would wait for a press that never comes.
bool platformShowsWindows();

}  // namespace ui

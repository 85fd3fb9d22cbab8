/*
 * Keeps each screen's page and builds a missing one from its builder the first time it is asked
 * for. go moves between pages in a fixed order: it leaves the current page, enters the target,
 * hands it to the show handler, and then tells each arrival listener in the order the listeners
 * were added.
 */
#include "ui/Navigator.h"

#include <QCoreApplication>

#include "ui/Page.h"

void Navigator::endProgram() {
    if (m_endProgram) {
        m_endProgram();
    } else {
        QCoreApplication::quit();
    }
}

void Navigator::add(Screen screen, Page* page) {
    m_pages[screen] = page;
}

void Navigator::setBuilder(Screen screen, std::function<Page*()> build) {
    m_builders[screen] = std::move(build);
}

Page* Navigator::page(Screen screen) {
    if (Page* built = builtPage(screen)) {
        return built;
    }
    const auto builder = m_builders.find(screen);
    if (builder == m_builders.end()) {
        return nullptr;
    }
    // The builder is moved out and erased before it runs, so it is used only once. The page it
    // builds also registers itself through add in the Page constructor, so the assignment below
    // records the same page a second time.
    const std::function<Page*()> build = std::move(builder->second);
    m_builders.erase(builder);
    Page* page = build();
    m_pages[screen] = page;
    return page;
}

Page* Navigator::builtPage(Screen screen) const {
    const auto found = m_pages.find(screen);
    return found == m_pages.end() ? nullptr : found->second;
}

void Navigator::go(Next next) {
    if (!next) {
        return;
    }
    Page* target = page(*next);
    if (target == nullptr) {
        return;
    }
    Page* previous = m_current;
    // Going to the page already in front enters it again without leaving it, so it is re-enabled
    // and its view is shown afresh.
    if (previous != nullptr && previous != target) {
        previous->leave();
    }
    m_current = target;
    target->enter();
    if (m_showPage) {
        m_showPage(target);
    }
    for (const auto& listener : m_arrived) {
        listener(*next);
    }
}

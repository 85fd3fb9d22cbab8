#pragma once

#include <vector>

#include "core/squad/PlayerProfile.h"
#include "ui/Page.h"

class QLabel;

// A lad's profile card: portrait, details, season figures, ratings and his mood.
class PlayerProfilePage final : public Page {
    Q_OBJECT

  public:
    explicit PlayerProfilePage(const PageContext& context);

  protected:
    void showView() override;

  private:
    PlayerProfile m_profile;
    QLabel* m_name = nullptr;
    QLabel* m_picture = nullptr;
    QLabel* m_mood = nullptr;
    std::vector<QLabel*> m_details;
    std::vector<QLabel*> m_ratings;
};

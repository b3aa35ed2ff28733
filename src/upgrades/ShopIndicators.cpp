/*
 * Makes ring indicators for a shop's help arrows and switches such a set together; the caller
 * keeps the returned list and passes it back to SetActive.
 */
#include "upgrades/ShopIndicators.h"

#include "player/HelpArrow.h"
#include "player/HelpArrows.h"
#include "ui/UIIndicator.h"

std::vector<UIIndicator*> ShopIndicators::Create(const HelpArrows* arrows,
                                                 UIIndicatorsController::IndicatorType type) {
    std::vector<UIIndicator*> made;
    UIIndicatorsController* ring = UIIndicatorsController::instance;
    if (arrows == nullptr || ring == nullptr)
        return made;
    // Arrows that are gone or get no indicator are skipped, so positions in the result need not
    // match those in `helpArrows`.
    for (const WeakRef<HelpArrow>& arrow : arrows->helpArrows)
        if (HelpArrow* target = arrow.get())
            if (UIIndicator* indicator = ring->CreateNewIndicator(type, target->gameObject))
                made.push_back(indicator);
    return made;
}

void ShopIndicators::SetActive(const std::vector<UIIndicator*>& indicators, bool value) {
    for (UIIndicator* indicator : indicators) {
        const GameObject* target = indicator->targetTransform.get();
        indicator->SetActive(value && target != nullptr && target->activeInHierarchy());
    }
}

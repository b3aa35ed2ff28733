/*
 * Maps the bag's loot kinds onto a fixed set of bars and remembers which kinds were shown. The
 * bag's load event fills lootBars and restores the saved kinds; after that each change event
 * updates, frees or reassigns a bar and saves the list again. The order of lootBars carries the
 * recency: a changed bar goes to the front, so the back is the one to give up. That order is
 * separate from the order on screen, which changes just when a bar takes on a new kind.
 */
#include "loot/LootBarsController.h"

#include <algorithm>
#include <charconv>
#include <iostream>
#include <string_view>

#include "loot/LootBar.h"
#include "loot/LootContainer.h"
#include "loot/LootController.h"
#include "platform/store/PreferenceStore.h"

namespace {

std::optional<LootData::LootType> ParseKindNumber(std::string_view text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be a number: "12a" stops before the end and is refused, and an empty
    // piece gives an error.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return LootData::LootTypeFromValue(value);
}

// Kind numbers with one space between, each kind once, as SetLastIds writes them.
std::optional<std::vector<LootData::LootType>> ParseKindList(std::string_view text) {
    std::vector<LootData::LootType> kinds;
    for (size_t start = 0;;) {
        const size_t space = text.find(' ', start);
        // For "12 7" the first piece is "12", and the second starts at 3 and finds no space. Then
        // space - start is a huge unsigned count, which substr cuts to the end of the text, giving
        // "7".
        const std::optional<LootData::LootType> kind = ParseKindNumber(text.substr(start, space - start));
        // One bad or repeated kind refuses the whole list; a repeat would otherwise put the same
        // kind on two bars.
        if (!kind || std::find(kinds.begin(), kinds.end(), *kind) != kinds.end())
            return std::nullopt;
        kinds.push_back(*kind);
        if (space == std::string_view::npos)
            return kinds;
        start = space + 1;
    }
}

}  // namespace

void LootBarsController::Awake() {
    RegisterInstance();
    LootContainer* bag = targetLootConjtainer.get();
    if (!bag)
        return;
    loadedToken_ = bag->onLootLoaded.Subscribe([this] { OnLootLoaded(); });
    // Both callbacks capture this, so OnDestroy has to unsubscribe them before the controller goes
    // away.
    changedToken_ = bag->onLootChanged.Subscribe([this](const LootContainerData& entry, bool saved) {
        TargetLootConjtainer_onLootChanged(entry, saved);
    });
}

void LootBarsController::OnDestroy() {
    // The bag is held weakly and may be gone already, in which case there is nothing to
    // unsubscribe from.
    if (LootContainer* bag = targetLootConjtainer.get()) {
        bag->onLootLoaded.Unsubscribe(loadedToken_);
        bag->onLootChanged.Unsubscribe(changedToken_);
    }
}

void LootBarsController::OnLootLoaded() {
    // The list is read afresh from the children, which puts it back in screen order before the
    // saved kinds are laid on it.
    lootBars = lootBarsTransform ? lootBarsTransform->gameObject->GetComponentsInChildren<LootBar>()
                                 : std::vector<LootBar*>{};
    SetLastLootBars();
}

void LootBarsController::SetLastLootBars() {
    size_t used = 0;
    for (LootData::LootType kind : ReadLastLootIds()) {
        // More saved kinds than bars: the rest of the list is dropped.
        if (used == lootBars.size())
            break;
        const uint64_t amount = BagAmountOf(kind);
        if (amount == 0)
            continue;  // a kind the bag no longer holds has nothing to show
        LootBar* bar = lootBars[used++];
        bar->SetBar(kind, LootController::SpriteOf(kind), amount);
        bar->SetActive(true);
    }
    for (size_t index = used; index < lootBars.size(); ++index)
        lootBars[index]->SetActive(false);
    // The saved text lists the least recently changed kind first, the list the most recently changed:
    // the restored bars go in reverse, so the bar that gives way next is still the one left longest.
    std::reverse(lootBars.begin(), lootBars.begin() + static_cast<std::ptrdiff_t>(used));
}

void LootBarsController::SetLastIds() {
    std::string ids;
    // Walking from the back writes the least recently changed kind first, the order
    // SetLastLootBars expects. If the list shows kinds 8, 5, 3 from the front, the text is "3 5
    // 8", and restoring it gives 8, 5, 3 again.
    for (auto bar = lootBars.rbegin(); bar != lootBars.rend(); ++bar) {
        if ((*bar)->isActive && (*bar)->amount != 0)
            ids += std::to_string(static_cast<int32_t>((*bar)->lootType)) + " ";
    }
    // The trailing space has to go, as ParseKindList would read an empty last piece and refuse the
    // list.
    while (!ids.empty() && ids.back() == ' ')
        ids.pop_back();
    PreferenceStore::SetString(kLastLootIdsKey, ids);
}

void LootBarsController::MoveBarToID(LootBar* lootBar, int id, bool moveSiblingToFront) {
    // The bar must really stand at id, or the erase below would remove a different bar and leave
    // this one in the list twice.
    if (id < 0 || id >= static_cast<int>(lootBars.size()) || lootBars[static_cast<size_t>(id)] != lootBar)
        return;
    // Taking C from position 2 of A, B, C gives C, A, B; the others keep their relative order.
    lootBars.erase(lootBars.begin() + id);
    lootBars.insert(lootBars.begin(), lootBar);
    if (!moveSiblingToFront || !lootBarsTransform)
        return;
    for (int child = 0; child < lootBarsTransform->childCount(); ++child) {
        const auto* childBar = lootBarsTransform->GetChild(child)->gameObject->GetComponent<LootBar>();
        // Children without a LootBar are passed over. The bar being moved may itself be the first
        // unused one, and then it keeps its place.
        if (childBar && !childBar->isActive) {
            lootBar->transform().SetSiblingIndex(child);
            return;
        }
    }
    lootBar->transform().SetAsLastSibling();
}

void LootBarsController::TargetLootConjtainer_onLootChanged(const LootContainerData& entry, bool) {
    if (const std::optional<int> index = BarShowing(entry.lootType)) {
        LootBar* bar = lootBars[static_cast<size_t>(*index)];
        // Compared before SetBarText overwrites the old amount: 5 to 8 punches, 8 to 6 does not.
        if (entry.amount > bar->amount)
            bar->Punch();
        if (entry.amount != 0) {
            bar->SetBarText(entry.amount);
            // The bar becomes the most recent in the list but stays where it is on screen, so bars
            // do not jump about as amounts change.
            MoveBarToID(bar, *index, false);
        } else {
            // The hidden bar keeps its old kind and amount; isActive alone marks it as free for
            // FirstFreeBar and keeps it out of the saved list.
            bar->SetActive(false);
        }
        SetLastIds();
        return;
    }
    if (entry.amount == 0)
        return;
    if (!TakeFreeBar(entry))
        TakeLeastRecentBar(entry);
    SetLastIds();
}

std::vector<LootData::LootType> LootBarsController::ReadLastLootIds() {
    const std::string saved = PreferenceStore::GetString(kLastLootIdsKey, "");
    // Nothing saved is a normal start, handled here because ParseKindList would refuse empty text
    // and cause the message below.
    if (saved.empty())
        return {};
    if (std::optional<std::vector<LootData::LootType>> kinds = ParseKindList(saved))
        return *kinds;
    std::cerr << "brickhaul: the saved \"" << kLastLootIdsKey
              << "\" is not a list of distinct loot kind numbers; the bag bars start empty\n";
    return {};
}

uint64_t LootBarsController::BagAmountOf(LootData::LootType lootType) const {
    const LootContainer* bag = targetLootConjtainer.get();
    const auto entry = bag ? bag->GetContainerLootData(lootType) : nullptr;
    return entry ? entry->amount : 0;
}

bool LootBarsController::TakeFreeBar(const LootContainerData& entry) {
    const std::optional<int> index = FirstFreeBar();
    if (!index)
        return false;
    LootBar* bar = lootBars[static_cast<size_t>(*index)];
    // The move comes before SetActive(true), while this bar still counts as unused, so the search
    // for a screen place finds at least this bar if it is a child of lootBarsTransform.
    MoveBarToID(bar, *index, true);
    bar->SetBar(entry.lootType, LootController::SpriteOf(entry.lootType), entry.amount);
    bar->SetActive(true);
    bar->Punch();
    return true;
}

void LootBarsController::TakeLeastRecentBar(const LootContainerData& entry) {
    if (lootBars.empty())
        return;
    // Changed bars go to the front, so the back holds the one left longest. It is already in use
    // and needs no SetActive.
    LootBar* bar = lootBars.back();
    bar->SetBar(entry.lootType, LootController::SpriteOf(entry.lootType), entry.amount);
    // With every bar in use there is no free place on screen, so the bar goes to the end of the
    // row.
    MoveBarToID(bar, static_cast<int>(lootBars.size()) - 1, true);
    bar->Punch();
}

std::optional<int> LootBarsController::FirstFreeBar() const {
    for (size_t index = 0; index < lootBars.size(); ++index) {
        if (!lootBars[index]->isActive)
            return static_cast<int>(index);
    }
    return std::nullopt;
}

std::optional<int> LootBarsController::BarShowing(LootData::LootType lootType) const {
    for (size_t index = 0; index < lootBars.size(); ++index) {
        // The isActive test matters because a freed bar still carries the kind it last showed.
        if (lootBars[index]->isActive && lootBars[index]->lootType == lootType)
            return static_cast<int>(index);
    }
    return std::nullopt;
}

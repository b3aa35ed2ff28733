#include "platform/objects/ExecutionList.h"

#include <algorithm>

#include "platform/objects/Component.h"

void ExecutionList::Add(Component& component) {
    if (!components_.empty() && components_.back() && ByOrder(&component, components_.back()))
        dirty_ = true;
    SlotOf(component) = static_cast<int>(components_.size());
    components_.push_back(&component);
}

void ExecutionList::Remove(Component& component) {
    int& slot = SlotOf(component);
    if (slot < 0)
        return;
    components_[static_cast<size_t>(slot)] = nullptr;
    slot = -1;
    dirty_ = true;
}

// The components added since the last compaction are sorted among themselves and merged in after their
// equals: the same as sorting the whole list stably, in one pass. Most frames add a few components that
// already come in order, so the sort and the merge are skipped when they would change nothing, and only
// the components that moved learn their new slot.
void ExecutionList::Compact() {
    if (!dirty_) {
        sorted_ = components_.size();
        return;
    }
    dirty_ = false;
    const size_t kept = CloseHoles();
    const auto added = components_.begin() + static_cast<std::ptrdiff_t>(kept);
    auto firstMoved = components_.end();
    if (!std::is_sorted(added, components_.end(), ByOrder)) {
        std::stable_sort(added, components_.end(), ByOrder);
        firstMoved = added;
    }
    if (added != components_.begin() && added != components_.end() && ByOrder(*added, *(added - 1))) {
        firstMoved = std::upper_bound(components_.begin(), added, *added, ByOrder);
        std::inplace_merge(firstMoved, added, components_.end(), ByOrder);
    }
    sorted_ = components_.size();
    for (auto moved = firstMoved; moved != components_.end(); ++moved)
        SlotOf(**moved) = static_cast<int>(moved - components_.begin());
}

// Moves every component after the first hole down over the holes, telling each its new slot, and
// returns how many of the sorted part are left.
size_t ExecutionList::CloseHoles() {
    const size_t sortedCount = std::min(sorted_, size());
    size_t write =
        static_cast<size_t>(std::find(components_.begin(), components_.end(), nullptr) - components_.begin());
    size_t kept = std::min(write, sortedCount);
    for (size_t read = write; read < components_.size(); ++read) {
        Component* component = components_[read];
        if (!component)
            continue;
        if (read < sortedCount)
            ++kept;
        components_[write] = component;
        SlotOf(*component) = static_cast<int>(write++);
    }
    components_.resize(write);
    return kept;
}

bool ExecutionList::ByOrder(const Component* a, const Component* b) {
    return a->executionOrder_ < b->executionOrder_;
}

int& ExecutionList::SlotOf(Component& component) const {
    return component.executionSlots_[static_cast<size_t>(slot_)];
}

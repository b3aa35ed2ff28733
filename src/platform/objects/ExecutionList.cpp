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
    const auto sortedEnd = components_.begin() + static_cast<std::ptrdiff_t>(std::min(sorted_, size()));
    const auto kept = std::count_if(components_.begin(), sortedEnd, [](const Component* c) { return c; });
    size_t firstMoved =
        static_cast<size_t>(std::find(components_.begin(), components_.end(), nullptr) - components_.begin());
    std::erase(components_, nullptr);
    const auto added = components_.begin() + kept;
    if (!std::is_sorted(added, components_.end(), ByOrder)) {
        std::stable_sort(added, components_.end(), ByOrder);
        firstMoved = std::min(firstMoved, static_cast<size_t>(kept));
    }
    if (added != components_.begin() && added != components_.end() && ByOrder(*added, *(added - 1))) {
        const auto mergeStart = std::upper_bound(components_.begin(), added, *added, ByOrder);
        firstMoved = std::min(firstMoved, static_cast<size_t>(mergeStart - components_.begin()));
        std::inplace_merge(mergeStart, added, components_.end(), ByOrder);
    }
    sorted_ = components_.size();
    for (size_t i = firstMoved; i < components_.size(); ++i)
        SlotOf(*components_[i]) = static_cast<int>(i);
}

bool ExecutionList::ByOrder(const Component* a, const Component* b) {
    return a->executionOrder_ < b->executionOrder_;
}

int& ExecutionList::SlotOf(Component& component) const {
    return component.executionSlots_[static_cast<size_t>(slot_)];
}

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
// equals: the same as sorting the whole list stably, in one pass.
void ExecutionList::Compact() {
    if (!dirty_) {
        sorted_ = components_.size();
        return;
    }
    dirty_ = false;
    const auto sortedEnd = components_.begin() + static_cast<std::ptrdiff_t>(std::min(sorted_, size()));
    const auto kept = std::count_if(components_.begin(), sortedEnd, [](const Component* c) { return c; });
    std::erase(components_, nullptr);
    const auto added = components_.begin() + kept;
    std::stable_sort(added, components_.end(), ByOrder);
    std::inplace_merge(components_.begin(), added, components_.end(), ByOrder);
    sorted_ = components_.size();
    for (size_t i = 0; i < components_.size(); ++i)
        SlotOf(*components_[i]) = static_cast<int>(i);
}

bool ExecutionList::ByOrder(const Component* a, const Component* b) {
    return a->executionOrder_ < b->executionOrder_;
}

int& ExecutionList::SlotOf(Component& component) const {
    return component.executionSlots_[static_cast<size_t>(slot_)];
}

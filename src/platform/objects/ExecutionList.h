#pragma once

#include <cstddef>
#include <vector>

class Component;

// Enabled components in ExecutionOrder, those of equal order in the order they were added: the scene
// keeps one for every component and one each for those that have a per-frame step. Adding appends and
// removing leaves a hole, so that a pass over the list while components come and go stays valid;
// Compact closes the holes and puts newly added components in their place. Each component remembers its
// slot in the list through `Slot`.
class ExecutionList {
  public:
    enum class Slot { Live, Update, LateUpdate };

    explicit ExecutionList(Slot slot) : slot_(slot) {}

    void Add(Component& component);
    void Remove(Component& component);
    void Compact();

    size_t size() const { return components_.size(); }
    // May be null: a component removed since the last Compact.
    Component* operator[](size_t index) const { return components_[index]; }

  private:
    size_t CloseHoles();
    static bool ByOrder(const Component* a, const Component* b);
    int& SlotOf(Component& component) const;

    Slot slot_;
    std::vector<Component*> components_;
    size_t sorted_ = 0;  // the list up to here is in order; what was added since follows
    bool dirty_ = false;
};

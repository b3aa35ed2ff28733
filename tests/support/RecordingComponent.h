/*
 * Lets a test check the order of lifecycle calls across components, since their entries land in
 * one vector in the order the calls happen.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/objects/Component.h"

// Writes "<label>.<step>" into a shared journal for every lifecycle step it receives.
class RecordingComponent : public Component {
  public:
    RecordingComponent(std::vector<std::string>& journal, std::string label, int order = 0)
        : journal_(journal), label_(std::move(label)), order_(order) {}

    int ExecutionOrder() const override { return order_; }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

  private:
    void Note(const char* step) { journal_.push_back(label_ + "." + step); }

    // Held by reference, so the journal must outlive the component, whose OnDestroy still appends
    // to it.
    std::vector<std::string>& journal_;
    std::string label_;
    int order_;
};

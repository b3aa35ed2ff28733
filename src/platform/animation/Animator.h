#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/objects/Component.h"
#include "platform/objects/ExecutionOrders.h"

// A layered animation state machine without clips: states are named spans of time that a procedural
// pose reads (which state, how far into it, how far a cross-fade has come). Parameters drive automatic
// transitions; code can also jump (`Play`) or cross-fade (`CrossFadeInFixedTime`) to a state directly.
//
// Layer 0 ("Base Layer", weight 1) always exists; the first state added to a layer is where it starts.
// In a cross-fade the destination is the layer's current state and the state being left is its
// previous state; blend progress goes from 0 to 1 over the fade's seconds.
//
// The machine steps once per frame after the per-frame steps (scaled time), so parameters set in
// Update or LateUpdate of order below the animator's take effect in the same frame.
class Animator : public Component {
  public:
    struct State {
        std::string name;
        float length = 1.0f;  // seconds at speed 1
        bool loop = true;
        float speed = 1.0f;
        std::string speedParameter;  // a float parameter multiplying `speed`, when named
    };

    struct Condition {
        enum class Mode { If, IfNot, Greater, Less };
        Mode mode = Mode::If;
        std::string parameter;  // a bool or trigger for If/IfNot, a float for Greater/Less
        float threshold = 0.0f;
    };

    // A transition needs an exit time, conditions, or both; one with neither never fires. Transitions
    // are looked at only while the layer is not cross-fading; any-state transitions come first and
    // never lead back into the current state. Firing consumes the triggers in its conditions.
    struct Transition {
        std::string from;  // empty: from any state
        std::string to;
        float duration = 0.1f;   // fixed seconds of the cross-fade
        float exitTime = -1.0f;  // normalised time of `from` after which it may fire; below 0: none
        std::vector<Condition> conditions;
    };

    // A snapshot to read at once: `name` views the machine's own copy, valid until states are added.
    struct StateInfo {
        std::string_view name;  // empty when the layer has no state
        float time = 0.0f;      // seconds into the state, speed applied
        float length = 0.0f;
        float normalizedTime = 0.0f;  // time / length, growing past 1 as a looping state repeats
        bool loop = false;
    };

    static constexpr int kBaseLayer = 0;

    Animator();

    // Setting up the machine.
    int AddLayer(std::string name, float weight = 0.0f);
    void AddState(int layer, State state);
    void AddTransition(int layer, Transition transition);
    int layerCount() const { return static_cast<int>(layers_.size()); }
    // The layer's index by name, or -1.
    int GetLayerIndex(std::string_view name) const;
    bool HasState(int layer, std::string_view state) const;

    // Parameters. Setting one creates it; reading an unknown one gives false or 0.
    // A parameter's id stays valid for the animator's life: poses that read the same parameters every
    // frame look them up once. Asking for the id of an unknown parameter creates it unset, so that it
    // still reads as unknown (false or 0) until it is set.
    using ParameterId = int;
    ParameterId FindParameter(const std::string& name);
    float GetFloat(ParameterId id) const { return ParameterValue(id, ParameterKind::Float); }
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    // A trigger stays set until a transition consumes it or it is reset.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const;

    // Weights are kept in [0, 1]; an unknown layer reads 0 and ignores writes.
    void SetLayerWeight(int layer, float weight);
    float GetLayerWeight(int layer) const {
        const Layer* target = FindLayer(layer);
        return target ? target->weight : 0.0f;
    }

    // Jumps to the state at once, at the given normalised time, ending any cross-fade.
    void Play(std::string_view state, int layer = kBaseLayer, float normalizedTime = 0.0f);
    // Fades from the current state into `state`, which starts `fixedTimeOffset` seconds in. Fading into
    // the current state restarts it and fades from its old pose. Zero seconds or less is a jump.
    // Unknown states and layers are ignored.
    void CrossFadeInFixedTime(std::string_view state, float seconds, int layer = kBaseLayer,
                              float fixedTimeOffset = 0.0f);

    StateInfo GetCurrentStateInfo(int layer) const;
    // The state being faded out; its name is empty when the layer is not cross-fading.
    StateInfo GetPreviousStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    // How far the current cross-fade has come, 0 to 1; 1 when the layer is not cross-fading.
    float GetBlendProgress(int layer) const;

    // Advances every layer by `seconds`; the animator's LateUpdate calls it with the frame time.
    void Step(float seconds);

    // After game LateUpdates, before the poses that read the machine.
    int ExecutionOrder() const override { return ExecutionOrders::kAnimation; }
    void LateUpdate() override;

  private:
    enum class ParameterKind { Unset, Bool, Float, Trigger };
    struct Parameter {
        ParameterKind kind = ParameterKind::Unset;
        float value = 0.0f;  // bools and triggers: 0 or 1
    };
    struct Playing {
        int state = -1;  // index into the layer's states
        float time = 0.0f;
    };
    struct Layer {
        std::string name;
        float weight = 0.0f;
        std::vector<State> states;
        std::vector<Transition> transitions;
        // Looked up once when added: each state's speed parameter (kNoParameter without one) and the
        // parameters of each transition's conditions.
        std::vector<ParameterId> speedParameters;
        std::vector<std::vector<ParameterId>> conditionParameters;
        // Each transition's states by index (kNoState while its layer has no state of that name), kept
        // up to date as states are added.
        std::vector<int> transitionFrom;
        std::vector<int> transitionTo;
        Playing current;
        Playing previous;
        float fadeDuration = 0.0f;
        float fadeElapsed = 0.0f;
    };

    // Inline with the getters above: poses read several layers of several animators every frame.
    const Layer* FindLayer(int layer) const {
        return layer >= 0 && layer < layerCount() ? &layers_[static_cast<size_t>(layer)] : nullptr;
    }
    Layer* FindLayer(int layer);
    static int FindState(const Layer& layer, std::string_view name);
    StateInfo Describe(const Layer& layer, const Playing& playing) const;
    // How far into `state` the playing copy is, in lengths of it; 0 without a state.
    static float NormalizedTime(const State* state, const Playing& playing);
    float ParameterValue(const std::string& name, ParameterKind kind) const;
    float ParameterValue(ParameterId id, ParameterKind kind) const {
        const bool known = id >= 0 && static_cast<size_t>(id) < parameters_.size();
        return known && parameters_[static_cast<size_t>(id)].kind == kind
                   ? parameters_[static_cast<size_t>(id)].value
                   : 0.0f;
    }
    void SetParameter(const std::string& name, Parameter value);
    float StateSpeed(const Layer& layer, int state) const;
    void StepLayer(Layer& layer, float seconds);
    void Advance(const Layer& layer, Playing& playing, float seconds) const;
    bool ConditionHolds(const Condition& condition, ParameterId parameter) const;
    bool CanFire(const Layer& layer, size_t transition) const;
    void FireFirstReadyTransition(Layer& layer);
    void Fire(Layer& layer, const Transition& transition);
    void StartFade(Layer& layer, int state, float seconds, float timeOffset);

    std::vector<Layer> layers_;
    std::vector<Parameter> parameters_;  // by id
    std::unordered_map<std::string, ParameterId> parameterIds_;
};

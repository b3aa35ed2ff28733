/*
 * Runs each layer as a state machine over time. Setup resolves names to indices and ids, kept in
 * vectors parallel to the states and transitions, so testing transitions each frame needs no
 * search by name. Setters write to one parameter table shared by all layers. Each step advances
 * the playing times, drops a finished fade and then lets at most one transition fire per layer.
 * Jumps, requested fades and fired transitions all meet in StartFade.
 */
#include "platform/animation/Animator.h"

#include <cmath>

#include "platform/math/MathUtil.h"
#include "platform/time/Time.h"

namespace {

constexpr int kNoState = -1;
constexpr Animator::ParameterId kNoParameter = -1;

// A NaN that reached a playing time would stay there, since adding to it gives NaN again.
float FiniteOrZero(float value) {
    return std::isfinite(value) ? value : 0.0f;
}

}  // namespace

Animator::Animator() {
    AddLayer("Base Layer", 1.0f);
}

int Animator::AddLayer(std::string name, float weight) {
    // Growing the vector may move the layers, so a Layer pointer or reference must not be kept
    // across this call.
    Layer& added = layers_.emplace_back();
    added.name = std::move(name);
    added.weight = MathUtil::Clamp01(weight);
    return layerCount() - 1;
}

void Animator::AddState(int layer, State state) {
    Layer* target = FindLayer(layer);
    // Names are the keys that transitions use, so a second state with the same name is ignored and
    // the first one stands.
    if (!target || FindState(*target, state.name) != kNoState)
        return;
    target->speedParameters.push_back(state.speedParameter.empty() ? kNoParameter
                                                                   : FindParameter(state.speedParameter));
    const int added = static_cast<int>(target->states.size());
    // Transitions may be added before their states. One to "Run" holds -1 as its destination until
    // "Run" arrives; if that is the layer's second state, the entry becomes 1.
    for (size_t i = 0; i < target->transitions.size(); ++i) {
        if (target->transitions[i].from == state.name)
            target->transitionFrom[i] = added;
        if (target->transitions[i].to == state.name)
            target->transitionTo[i] = added;
    }
    // Moved only now, because the loop above still compares the name.
    target->states.push_back(std::move(state));
    if (target->current.state == kNoState)
        target->current = {static_cast<int>(target->states.size()) - 1, 0.0f};
}

void Animator::AddTransition(int layer, Transition transition) {
    Layer* target = FindLayer(layer);
    if (!target)
        return;
    // Ids are stored in the order of the conditions, which CanFire relies on to pair them.
    // Parameters not yet known are created unset.
    std::vector<ParameterId>& parameters = target->conditionParameters.emplace_back();
    for (const Condition& condition : transition.conditions)
        parameters.push_back(FindParameter(condition.parameter));
    // An empty name and a state not yet added both give kNoState here; CanFire tells them apart by
    // looking at the name.
    target->transitionFrom.push_back(transition.from.empty() ? kNoState
                                                             : FindState(*target, transition.from));
    target->transitionTo.push_back(FindState(*target, transition.to));
    target->transitions.push_back(std::move(transition));
}

int Animator::GetLayerIndex(std::string_view name) const {
    for (int i = 0; i < layerCount(); ++i) {
        if (layers_[i].name == name)
            return i;
    }
    return -1;
}

bool Animator::HasState(int layer, std::string_view state) const {
    const Layer* target = FindLayer(layer);
    return target && FindState(*target, state) != kNoState;
}

Animator::ParameterId Animator::FindParameter(const std::string& name) {
    // The next free index becomes the id, and the table grows only if the name was new. With three
    // parameters known, a new name gets id 3. Nothing is removed, so ids stay valid.
    const auto [found, added] = parameterIds_.try_emplace(name, static_cast<ParameterId>(parameters_.size()));
    if (added)
        parameters_.emplace_back();
    return found->second;
}

void Animator::SetBool(const std::string& name, bool value) {
    SetParameter(name, {ParameterKind::Bool, value ? 1.0f : 0.0f});
}

bool Animator::GetBool(const std::string& name) const {
    return ParameterValue(name, ParameterKind::Bool) != 0.0f;
}

void Animator::SetFloat(const std::string& name, float value) {
    SetParameter(name, {ParameterKind::Float, FiniteOrZero(value)});
}

float Animator::GetFloat(const std::string& name) const {
    return ParameterValue(name, ParameterKind::Float);
}

void Animator::SetTrigger(const std::string& name) {
    SetParameter(name, {ParameterKind::Trigger, 1.0f});
}

void Animator::ResetTrigger(const std::string& name) {
    SetParameter(name, {ParameterKind::Trigger, 0.0f});
}

bool Animator::IsTriggerSet(const std::string& name) const {
    return ParameterValue(name, ParameterKind::Trigger) != 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (Layer* target = FindLayer(layer))
        target->weight = MathUtil::Clamp01(weight);
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    Layer* target = FindLayer(layer);
    const int index = target ? FindState(*target, state) : kNoState;
    if (index == kNoState)
        return;
    // Zero seconds makes this a jump. A normalised time of 0.5 in a state 2 seconds long starts it
    // at 1 second.
    StartFade(*target, index, 0.0f, FiniteOrZero(normalizedTime) * target->states[index].length);
}

void Animator::CrossFadeInFixedTime(std::string_view state, float seconds, int layer, float fixedTimeOffset) {
    Layer* target = FindLayer(layer);
    const int index = target ? FindState(*target, state) : kNoState;
    if (index != kNoState)
        StartFade(*target, index, seconds, FiniteOrZero(fixedTimeOffset));
}

Animator::StateInfo Animator::GetCurrentStateInfo(int layer) const {
    const Layer* target = FindLayer(layer);
    return target ? Describe(*target, target->current) : StateInfo{};
}

Animator::StateInfo Animator::GetPreviousStateInfo(int layer) const {
    const Layer* target = FindLayer(layer);
    return target ? Describe(*target, target->previous) : StateInfo{};
}

bool Animator::IsInTransition(int layer) const {
    const Layer* target = FindLayer(layer);
    return target && target->previous.state != kNoState;
}

float Animator::GetBlendProgress(int layer) const {
    const Layer* target = FindLayer(layer);
    if (!target || target->previous.state == kNoState)
        return 1.0f;
    // A previous state exists only when the fade had a positive length, so this never divides by
    // zero. At 0.1 seconds into a 0.4 second fade it gives 0.25.
    return MathUtil::Clamp01(target->fadeElapsed / target->fadeDuration);
}

void Animator::Step(float seconds) {
    // A negative or non-finite time counts as zero. The layers are still stepped, so a transition
    // can fire without time passing.
    const float step = seconds > 0.0f && std::isfinite(seconds) ? seconds : 0.0f;
    for (Layer& layer : layers_)
        StepLayer(layer, step);
}

void Animator::LateUpdate() {
    Step(Time::deltaTime());
}

Animator::Layer* Animator::FindLayer(int layer) {
    return layer >= 0 && layer < layerCount() ? &layers_[layer] : nullptr;
}

int Animator::FindState(const Layer& layer, std::string_view name) {
    for (size_t i = 0; i < layer.states.size(); ++i) {
        if (layer.states[i].name == name)
            return static_cast<int>(i);
    }
    return kNoState;
}

Animator::StateInfo Animator::Describe(const Layer& layer, const Playing& playing) const {
    if (playing.state == kNoState)
        return {};
    const State& state = layer.states[playing.state];
    return {state.name, playing.time, state.length, NormalizedTime(&state, playing), state.loop};
}

float Animator::NormalizedTime(const State* state, const Playing& playing) {
    if (state == nullptr)
        return 0.0f;
    // Time is not wrapped: 5 seconds into a state 2 seconds long gives 2.5. A state without length
    // counts as played through.
    return state->length > 0.0f ? playing.time / state->length : 1.0f;
}

float Animator::ParameterValue(const std::string& name, ParameterKind kind) const {
    const auto found = parameterIds_.find(name);
    return found != parameterIds_.end() ? ParameterValue(found->second, kind) : 0.0f;
}

// Replaces the kind along with the value, so a name last set as a bool reads 0 as a float.
void Animator::SetParameter(const std::string& name, Parameter value) {
    parameters_[static_cast<size_t>(FindParameter(name))] = value;
}

// A speed of 1.5 with a parameter at 2 plays at 3. A named parameter that was never set as a float
// reads 0, which holds the state still.
float Animator::StateSpeed(const Layer& layer, int state) const {
    const ParameterId speedParameter = layer.speedParameters[static_cast<size_t>(state)];
    const float multiplier = speedParameter == kNoParameter ? 1.0f : GetFloat(speedParameter);
    return layer.states[static_cast<size_t>(state)].speed * multiplier;
}

// Both states keep playing during a fade. The fade is closed before transitions are looked at, so
// the step that ends one fade can start the next.
void Animator::StepLayer(Layer& layer, float seconds) {
    Advance(layer, layer.current, seconds);
    if (layer.previous.state != kNoState) {
        Advance(layer, layer.previous, seconds);
        layer.fadeElapsed += seconds;
        if (layer.fadeElapsed >= layer.fadeDuration)
            layer.previous = {};
    }
    if (layer.previous.state == kNoState)
        FireFirstReadyTransition(layer);
}

void Animator::Advance(const Layer& layer, Playing& playing, float seconds) const {
    if (playing.state != kNoState)
        playing.time += seconds * StateSpeed(layer, playing.state);
}

bool Animator::ConditionHolds(const Condition& condition, ParameterId parameter) const {
    switch (condition.mode) {
        case Condition::Mode::If:
            // Reading with the wrong kind gives 0, so trying both kinds serves bools and triggers
            // alike.
            return ParameterValue(parameter, ParameterKind::Bool) != 0.0f ||
                   ParameterValue(parameter, ParameterKind::Trigger) != 0.0f;
        case Condition::Mode::IfNot:
            return ParameterValue(parameter, ParameterKind::Bool) == 0.0f;
        case Condition::Mode::Greater:
            // This test and the one for Less are strict: a value equal to the threshold meets
            // neither.
            return GetFloat(parameter) > condition.threshold;
        case Condition::Mode::Less:
            return GetFloat(parameter) < condition.threshold;
    }
    return false;
}

// Reads the current state in place rather than through Describe: this runs for every transition of
// every animator each frame, and a described state is a copy of its name.
bool Animator::CanFire(const Layer& layer, size_t index) const {
    const Transition& transition = layer.transitions[index];
    const State* current = layer.current.state == kNoState ? nullptr : &layer.states[layer.current.state];
    const int from = layer.transitionFrom[index];
    const int to = layer.transitionTo[index];
    // A transition from any state needs a destination other than the current state; one from a named
    // state needs that state to be the current one.
    const bool leavesCurrent = transition.from.empty() ? to == kNoState || to != layer.current.state
                                                       : from != kNoState && from == layer.current.state;
    const bool hasExitTime = transition.exitTime >= 0.0f;
    if (!leavesCurrent || (!hasExitTime && transition.conditions.empty()))
        return false;
    // With an exit time of 0.9, a state 2 seconds long passes from 1.8 seconds on. Later loops
    // pass as well, since the time keeps growing.
    if (hasExitTime && NormalizedTime(current, layer.current) < transition.exitTime)
        return false;
    const std::vector<ParameterId>& parameters = layer.conditionParameters[index];
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (!ConditionHolds(transition.conditions[i], parameters[i]))
            return false;
    }
    // An any-state transition with an unresolved destination gets past the first test, so it is
    // stopped here.
    return to != kNoState;
}

void Animator::FireFirstReadyTransition(Layer& layer) {
    // Two passes put any-state transitions ahead of named ones; within a pass, the order in which
    // they were added decides.
    for (bool anyState : {true, false}) {
        for (size_t i = 0; i < layer.transitions.size(); ++i) {
            if (layer.transitions[i].from.empty() == anyState && CanFire(layer, i)) {
                Fire(layer, layer.transitions[i]);
                return;
            }
        }
    }
}

// Parameters are shared and layers step in order, so a trigger consumed here is already gone for
// the layers after this one.
void Animator::Fire(Layer& layer, const Transition& transition) {
    for (const Condition& condition : transition.conditions) {
        // The check keeps bools and floats intact: ResetTrigger would overwrite their kind and
        // value.
        if (IsTriggerSet(condition.parameter))
            ResetTrigger(condition.parameter);
    }
    StartFade(layer, FindState(layer, transition.to), transition.duration, 0.0f);
}

// The state index must be valid, which the callers ensure. A zero, negative or non-finite
// duration, or a layer without a current state, makes it a jump.
void Animator::StartFade(Layer& layer, int state, float seconds, float timeOffset) {
    const bool fades = seconds > 0.0f && std::isfinite(seconds) && layer.current.state != kNoState;
    // Copied before the current state is replaced, so the state being left plays on from its own
    // time, even when fading into itself. A fade begun during another drops the older previous
    // state.
    layer.previous = fades ? layer.current : Playing{};
    layer.current = {state, timeOffset};
    layer.fadeDuration = fades ? seconds : 0.0f;
    layer.fadeElapsed = 0.0f;
}

#include "components/SinMovement.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "platform/time/Time.h"

void SinMovement::Start() {
    startPos = transform().localPosition();
}

void SinMovement::Update() {
    time = std::fmod(time + Time::deltaTime() * speed, glm::two_pi<float>());
    sinValue = std::sin(time);
    transform().SetLocalPosition(startPos + amplitude * sinValue);
}

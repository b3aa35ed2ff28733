#pragma once

// The built-in shapes that content can give things: named "box", "sphere", "capsule", "cylinder" and
// "cone" in content files.
enum class ShapeKind { Box, Sphere, Capsule, Cylinder, Cone };

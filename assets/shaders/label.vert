layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 inkColor;
layout(location = 3) in float inkEdge;

out vec2 texturePoint;
flat out vec4 color;
flat out float edge;

// Brings a letter before its own outline, and both before the face they are written on.
const float kLift = 0.0004;

void main() {
    gl_Position = worldToClip * vec4(position, 1.0);
    gl_Position.z -= kLift * inkEdge;
    texturePoint = uv;
    color = vec4(Hazed(inkColor.rgb, gl_Position), inkColor.a);
    edge = inkEdge;
}

layout(location = 0) in vec2 position;  // Window pixels from the top left.
layout(location = 1) in vec2 texturePoint;
layout(location = 2) in vec4 tint;
layout(location = 3) in vec3 tone;

uniform vec2 windowSize;
// OpenGL counts rows from the bottom, so -2 turns them over; 2 is for a framebuffer kept upside down.
uniform float rowScale;

out vec2 vTexturePoint;
out vec4 vTint;
flat out vec3 vTone;

void main() {
    vTexturePoint = texturePoint;
    vTint = tint;
    vTone = tone;
    gl_Position = vec4((position / windowSize - 0.5) * vec2(2.0, rowScale), 0.0, 1.0);
}

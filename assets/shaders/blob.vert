layout(location = 0) in vec3 position;
layout(location = 1) in vec2 offset;
layout(location = 2) in vec2 core;
layout(location = 3) in vec4 blobColor;

out vec4 offsetAndCore;
flat out vec4 color;

void main() {
    gl_Position = worldToClip * vec4(position, 1.0);
    offsetAndCore = vec4(offset, core);
    color = vec4(blobColor.rgb, blobColor.a * (1.0 - HazeAt(gl_Position)));
}

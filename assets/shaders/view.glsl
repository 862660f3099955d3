// What every shader of the world knows about the camera.

uniform mat4 worldToClip;
uniform vec3 eye;
uniform vec3 skyBottom;
uniform vec3 skyPerPixel;
uniform float hazeStart;
uniform float hazePerUnit;

vec3 SkyAt(float pixelRow) {
    return skyBottom + skyPerPixel * pixelRow;
}

// From 0 to 1 across the haze. It is left unclamped, so that it interpolates truly along a long triangle.
float HazeAt(vec4 clipPosition) {
    return (clipPosition.w - hazeStart) * hazePerUnit;
}

float Thickness(float haze) {
    return smoothstep(0.0, 1.0, haze);
}

// What every shader of the world knows about the camera.

uniform mat4 worldToClip;
uniform vec3 eye;
uniform vec3 skyTop;
uniform vec3 skyBottom;
uniform vec4 skyGlow;
// Where the way ahead vanishes, from -1 to 1 across the picture.
uniform vec2 vanishingPoint;
uniform float hazeStart;
uniform float hazePerUnit;

const vec2 kGlowReach = vec2(2.3, 0.62);

vec3 SkyAt(vec2 point) {
    vec3 gradient = mix(skyBottom, skyTop, clamp(point.y * 0.5 + 0.5, 0.0, 1.0));
    float glow = 1.0 - smoothstep(0.0, 1.0, length((point - vanishingPoint) / kGlowReach));
    return mix(gradient, skyGlow.rgb, skyGlow.a * glow);
}

// How far a point is lost in the haze, from 0 to 1.
float HazeAt(vec4 clipPosition) {
    return smoothstep(0.0, 1.0, (clipPosition.w - hazeStart) * hazePerUnit);
}

vec3 Hazed(vec3 color, vec4 clipPosition) {
    return mix(color, SkyAt(clipPosition.xy / max(clipPosition.w, 0.001)), HazeAt(clipPosition));
}

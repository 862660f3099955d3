// Lays the sky beneath the picture, and softens the stairs along an edge by blending along it, as far as the
// edge's slope says. Where the four diagonal neighbours agree with the pixel, which is most of the picture, the
// pixel is kept as it is. Reading a pixel costs a software driver more than anything else here.

uniform sampler2D picture;
uniform vec2 texel;

in vec3 skyColor;

out vec4 result;

// Below this difference in brightness, there is no edge to soften.
const float kFaintestEdge = 1.0 / 24.0;
const float kEdgeShare = 1.0 / 8.0;
// The farthest that an edge is followed, in pixels, and how little a blurred corner is trusted.
const float kReach = 8.0;
const float kCornerWeight = 1.0 / 32.0;
const float kLeastDamping = 1.0 / 128.0;
const vec3 kBrightness = vec3(0.299, 0.587, 0.114);

vec3 sky;
ivec2 lastPixel;

// What was drawn is premultiplied by its cover, and the sky shows through the rest.
vec3 Over(vec4 drawn) {
    return drawn.rgb + sky * (1.0 - drawn.a);
}

vec3 At(ivec2 pixel) {
    return Over(texelFetch(picture, clamp(pixel, ivec2(0), lastPixel), 0));
}

vec3 Between(vec2 point) {
    return Over(texture(picture, point));
}

float BrightnessOf(vec3 color) {
    return dot(color, kBrightness);
}

void main() {
    vec2 point = gl_FragCoord.xy * texel;
    sky = skyColor;
    lastPixel = textureSize(picture, 0) - 1;
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    vec3 middle = At(pixel);
    float m = BrightnessOf(middle);
    float nw = BrightnessOf(At(pixel + ivec2(-1, 1)));
    float ne = BrightnessOf(At(pixel + ivec2(1, 1)));
    float sw = BrightnessOf(At(pixel + ivec2(-1, -1)));
    float se = BrightnessOf(At(pixel + ivec2(1, -1)));
    float darkest = min(m, min(min(nw, ne), min(sw, se)));
    float brightest = max(m, max(max(nw, ne), max(sw, se)));
    if (brightest - darkest < max(kFaintestEdge, brightest * kEdgeShare)) {
        result = vec4(middle, 1.0);
        return;
    }

    // Across the slope of brightness is along the edge.
    vec2 along = vec2((nw + ne) - (sw + se), (sw + nw) - (se + ne));
    float damping = max((nw + ne + sw + se) * kCornerWeight, kLeastDamping);
    along *= 1.0 / (min(abs(along.x), abs(along.y)) + damping);
    along = clamp(along, -kReach, kReach) * texel;

    // Two reads along the edge, a third of a step apart, smooth enough. Two more, farther out, would cost a
    // tenth of the frame on a software driver.
    result = vec4(0.5 * (Between(point - along / 6.0) + Between(point + along / 6.0)), 1.0);
}

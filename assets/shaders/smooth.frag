// Softens the stairs along an edge by blending along it, as far as the edge's slope says. Where the four diagonal
// neighbours agree with the pixel, which is most of the picture, the pixel is kept as it is. A software driver
// runs both sides of a branch, so every pixel pays for all nine reads; plain reads of single pixels cost it a
// third of what filtered reads between them do. The picture is read through its sampler, which clamps to the
// edge and picks the nearest pixel, at a cost below that of working out and clamping each pixel's place.

uniform sampler2D picture;
// Writes the rows in the other order.
uniform bool upsideDown;

out vec4 result;

// Below this difference in brightness, there is no edge to soften.
const float kFaintestEdge = 1.0 / 24.0;
const float kEdgeShare = 1.0 / 8.0;
// How little a blurred corner is trusted.
const float kCornerWeight = 1.0 / 32.0;
const float kLeastDamping = 1.0 / 128.0;
const vec3 kBrightness = vec3(0.299, 0.587, 0.114);

vec2 point;
vec2 pixelSize;

vec3 At(float x, float y) {
    return texture(picture, point + vec2(x, y) * pixelSize).rgb;
}

float BrightnessOf(vec3 color) {
    return dot(color, kBrightness);
}

void main() {
    vec2 size = vec2(textureSize(picture, 0));
    pixelSize = 1.0 / size;
    vec2 pixel = gl_FragCoord.xy;
    if (upsideDown) pixel.y = size.y - pixel.y;
    point = pixel * pixelSize;
    vec3 middle = At(0.0, 0.0);
    vec3 northWest = At(-1.0, 1.0), northEast = At(1.0, 1.0), southWest = At(-1.0, -1.0), southEast = At(1.0, -1.0);
    float m = BrightnessOf(middle);
    float nw = BrightnessOf(northWest);
    float ne = BrightnessOf(northEast);
    float sw = BrightnessOf(southWest);
    float se = BrightnessOf(southEast);
    float darkest = min(m, min(min(nw, ne), min(sw, se)));
    float brightest = max(m, max(max(nw, ne), max(sw, se)));
    if (brightest - darkest < max(kFaintestEdge, brightest * kEdgeShare)) {
        result = vec4(middle, 1.0);
        return;
    }

    // Across the slope of brightness is along the edge; the blend reaches up to a pixel along it.
    vec2 along = vec2((nw + ne) - (sw + se), (sw + nw) - (se + ne));
    float damping = max((nw + ne + sw + se) * kCornerWeight, kLeastDamping);
    vec2 reach = clamp(along / (6.0 * (min(abs(along.x), abs(along.y)) + damping)), -1.0, 1.0);

    // The mean of two filtered reads at either side of the pixel, a reach apart, worked out from the pixels
    // around it.
    vec2 share = abs(reach);
    vec3 diagonal = reach.x * reach.y >= 0.0 ? northEast + southWest : northWest + southEast;
    vec3 across = (1.0 - share.y) * share.x * (At(1.0, 0.0) + At(-1.0, 0.0));
    vec3 upright = (1.0 - share.x) * share.y * (At(0.0, 1.0) + At(0.0, -1.0));
    vec3 corners = share.x * share.y * diagonal;
    result = vec4((1.0 - share.x) * (1.0 - share.y) * middle + 0.5 * (across + upright + corners), 1.0);
}

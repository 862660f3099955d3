uniform sampler2D fields;

in vec2 texturePoint;
flat in vec4 color;
flat in float edge;

out vec4 result;

void main() {
    float field = texture(fields, texturePoint).r;
    float perPixel = max(length(vec2(dFdx(field), dFdy(field))), 0.001);
    float cover = clamp((field - edge) / perPixel + 0.5, 0.0, 1.0);
    if (cover < 0.1) discard;
    result = vec4(color.rgb, color.a * cover);
}

in vec4 offsetAndCore;
flat in vec4 color;

out vec4 result;

void main() {
    vec2 intoRim = max(abs(offsetAndCore.xy) - offsetAndCore.zw, 0.0);
    float left = max(1.0 - dot(intoRim, intoRim), 0.0);
    result = vec4(color.rgb, color.a * left * left);
}

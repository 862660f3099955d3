in vec4 vTint;
out vec4 color;

#ifdef PLAIN

void main() {
    color = vTint;
}

#elif defined(UNTONED)

in vec2 vTexturePoint;

uniform sampler2D page;

void main() {
    color = texture(page, vTexturePoint) * vTint;
}

#else

in vec2 vTexturePoint;
flat in vec3 vTone;  // Gain, bias and greyness.

uniform sampler2D page;

// Gain and bias leave a picture as it is, and turn a glyph's distance field into coverage.
void main() {
    color = clamp(texture(page, vTexturePoint) * vTone.x + vTone.y, 0.0, 1.0) * vTint;
    color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.55, 0.15))), vTone.z);
}

#endif

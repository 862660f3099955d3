in vec4 color;
in vec2 shineAndHaze;
#ifdef TEXTURED
in vec2 texturePoint;
uniform sampler2D picture;
#endif

out vec4 result;

void main() {
    vec3 surface = color.rgb;
#ifdef TEXTURED
    surface *= texture(picture, texturePoint).rgb;
#endif
    surface = mix(surface, vec3(1.0), shineAndHaze.x);
    result = vec4(mix(surface, SkyAt(gl_FragCoord.y), Thickness(shineAndHaze.y)), color.a);
}

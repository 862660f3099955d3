// Light and haze are worked out here and not for each pixel, which a software driver could not afford.

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 vertexColor;
layout(location = 4) in mat4x3 model;
layout(location = 8) in vec4 materialColor;
layout(location = 9) in vec3 glossLitWave;

uniform float wavePhase;

out vec4 color;
#ifdef TEXTURED
out vec3 pictureTint;
out vec2 texturePoint;
#endif

// Ground and faces toward the camera show almost their own colour; sides and undersides are darker and cooler.
// The sun stands high and to the left, so tops are brightest, fronts a step darker and right sides in shade.
const vec3 kToSun = normalize(vec3(-0.4, 0.75, -0.55));
const vec3 kSunlight = vec3(0.62, 0.57, 0.44);
const vec3 kLightFromAbove = vec3(0.55, 0.57, 0.64);
const vec3 kLightFromBelow = vec3(0.38, 0.40, 0.52);
const float kHighlightTightness = 20.0;
const float kHighlight = 0.6;
const float kRim = 0.3;
const float kWaveRadiansPerUnit = 16.0;

void main() {
    float wave = glossLitWave.z * position.x;
    float phase = abs(position.x) * kWaveRadiansPerUnit + position.y * 4.0 - wavePhase;
    vec3 place = model * vec4(position.xy, position.z + wave * sin(phase), 1.0);
    vec3 tilted = normal;
    tilted.x -= normal.z * abs(wave) * kWaveRadiansPerUnit * cos(phase);

    // The cofactors keep normals true under any stretch.
    mat3 cofactors = mat3(cross(model[1], model[2]), cross(model[2], model[0]), cross(model[0], model[1]));
    vec3 outward = normalize(cofactors * tilted);
    vec3 toEye = normalize(eye - place);

    float sun = max(dot(outward, kToSun) * 0.85 + 0.15, 0.0);
    vec3 light = mix(kLightFromBelow, kLightFromAbove, outward.y * 0.5 + 0.5) + kSunlight * sun;
    float highlight = pow(max(dot(outward, normalize(kToSun + toEye)), 0.0), kHighlightTightness);
    float grazing = 1.0 - abs(dot(outward, toEye));
    float shine = (highlight * kHighlight + grazing * grazing * grazing * kRim) * glossLitWave.x;

    gl_Position = worldToClip * vec4(place, 1.0);
    vec4 paint = vertexColor * materialColor;
    shine *= glossLitWave.y;
    vec3 surface = paint.rgb * mix(vec3(1.0), light, glossLitWave.y) * (1.0 - shine) * (1.0 - HazeAt(gl_Position));
    vec3 veil = Hazed(vec3(shine), gl_Position);
#ifdef TEXTURED
    pictureTint = uv.x < 0.0 ? vec3(0.0) : surface;
    surface -= pictureTint;
    texturePoint = uv;
#endif
    color = vec4(surface + veil, paint.a);
}

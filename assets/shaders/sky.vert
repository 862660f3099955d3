// A grid that covers the picture, at the far end of depth, so that it is drawn only where nothing solid stands.
// Each instance is a row of it, drawn as a strip. The sky's colour is worked out at its corners, which costs a
// software driver far less than working it out for every pixel.

uniform vec2 cells;

out vec3 skyColor;

void main() {
    vec2 point = vec2(gl_VertexID / 2, gl_InstanceID + gl_VertexID % 2) / cells * 2.0 - 1.0;
    gl_Position = vec4(point, 1.0, 1.0);
    skyColor = SkyAt(point);
}

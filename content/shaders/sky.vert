uniform mat4 uModel;  // from clip space to a direction

out vec3 vDirection;

void main() {
  vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0;
  gl_Position = vec4(corner, 1.0, 1.0);
  vDirection = (uModel * vec4(corner, 1.0, 0.0)).xyz;
}

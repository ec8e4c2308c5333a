out vec3 vPosition;

void main() {
  vPosition = (uModel * vec4(aPosition, 1.0)).xyz;
  gl_Position = uViewProjection * vec4(vPosition, 1.0);
}

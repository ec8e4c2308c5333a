void main() {
  vec3 position, normal;
  Place(position, normal);
  gl_Position = uShadowMatrix * vec4(position, 1.0);
  gl_Position.xyz = gl_Position.xyz * 2.0 - 1.0;
}

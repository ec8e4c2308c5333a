// Shadows of the sun that were worked out beforehand, as flat shapes over the ground. They stand in for the shadow map
// wherever it does not reach, and go with the daylight.

out vec3 vPosition;
out vec4 vColor;

void main() {
  vPosition = (uModel * vec4(aPosition, 1.0)).xyz;
  gl_Position = uViewProjection * vec4(vPosition, 1.0);
  vColor = vec4(aColor.rgb * uSunColor.rgb, 1.0) * (aColor.a * (1.0 - 0.8 * uSunDirection.w));
}

uniform vec4 uColor;
uniform vec4 uUvTransform;

out vec3 vPosition;
out vec4 vColor;
#ifdef TEXTURED
out vec2 vUv;
#endif

void main() {
  vPosition = (uModel * vec4(aPosition, 1.0)).xyz;
  gl_Position = uViewProjection * vec4(vPosition, 1.0);
  vColor = aColor * uColor;
#ifdef TEXTURED
  vUv = aUv * uUvTransform.xy + uUvTransform.zw;
#endif
}

in vec4 vColor;
in vec2 vUv;

uniform sampler2D uTexture;

out vec4 oColor;

void main() {
#if defined(DISTANCE_FIELD)
  float field = texture(uTexture, vUv).r - 0.5;
  float perPixel = length(vec2(dFdx(field), dFdy(field)));
  oColor = vColor * Saturate(field / max(perPixel, 0.0001) + 0.5);
#elif defined(TEXTURED)
  oColor = vColor * texture(uTexture, vUv);
#else
  oColor = vColor;
#endif
}

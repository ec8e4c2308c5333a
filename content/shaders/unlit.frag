in vec3 vPosition;
in vec4 vColor;
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif

out vec4 oColor;

void main() {
#ifdef BLENDED
  // What is blended fades out in the haze; what lies behind it is hazed already.
  oColor = vec4(vColor.rgb, 1.0) * (vColor.a * (1.0 - Remoteness(length(vPosition))));
#ifdef TEXTURED
  oColor *= texture(uTexture, vUv);
#endif
#else
  vec3 color = vColor.rgb;
#ifdef TEXTURED
  color *= texture(uTexture, vUv).rgb;
#endif
  oColor = vec4(Hazed(color, vPosition), 1.0);
#endif
}

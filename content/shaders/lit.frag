in vec3 vPosition;
in vec3 vColor;
#if defined(SHADOWS) || defined(LAMPS)
in vec3 vNormal;
in vec3 vAlbedo;
#endif
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif
#ifdef BLENDED
in float vAlpha;
#endif
#ifdef MOTTLED
uniform sampler2D uNoise;
uniform mat4 uModel;
uniform vec4 uParameters;  // x: distance at which the mottling ends
#endif

out vec4 oColor;

void main() {
  vec3 color = vColor;
  float alpha = 1.0;
#ifdef SHADOWS
  color += vAlbedo * uSunColor.rgb * (Sunlit(vNormal) * SunVisibility(vPosition, vNormal));
#endif
#ifdef LAMPS
  color += vAlbedo * LampLight(vPosition, vNormal);
#endif
#ifdef BLENDED
  alpha = vAlpha;
#endif
#ifdef TEXTURED
  vec4 texel = texture(uTexture, vUv);
  color *= texel.rgb / max(texel.a, 0.004);
  alpha *= texel.a;
#endif
#ifdef MOTTLED
  vec4 noise = textureLod(uNoise, (vPosition.xz - uModel[3].xz) / 32.0, 0.0);
  float near = Saturate(1.0 - length(vPosition) / uParameters.x);
  color *= 1.0 + near * ((noise.r - 0.5) * vec3(0.30, 0.20, 0.10) + (noise.a - 0.5) * near * near * 0.14);
#endif
  color = Veiled(color, vPosition);
#ifdef BLENDED
  oColor = vec4(color * alpha, alpha);
#else
  oColor = vec4(color, 1.0);
#endif
}

// Matte surfaces, lit at their vertices. On an opaque one, a vertex alpha below 1 glows at night.

uniform vec4 uColor;
uniform vec4 uUvTransform;
uniform vec3 uEmission;

out vec3 vPosition;
out vec3 vColor;
#if defined(SHADOWS) || defined(LAMPS)
out vec3 vNormal;
out vec3 vAlbedo;
#endif
#ifdef TEXTURED
out vec2 vUv;
#endif
#ifdef BLENDED
out float vAlpha;
#endif

void main() {
  vec3 normal;
  Place(vPosition, normal);
  gl_Position = uViewProjection * vec4(vPosition, 1.0);

  vec3 albedo = aColor.rgb * uColor.rgb;
  vColor = uEmission;
#ifdef BLENDED
  vAlpha = aColor.a * uColor.a;
#else
  float glow = (1.0 - aColor.a) * uSunDirection.w;
  // A pane that is dark or blue by day is lit from within by a warm lamp; a lamp or a sign keeps its own hue.
  float brightest = max(albedo.r, max(albedo.g, albedo.b));
  float vivid = (brightest - min(albedo.r, min(albedo.g, albedo.b))) / max(brightest, 0.01);
  float pane = step(albedo.r, albedo.b) * Saturate((0.62 - vivid) * 12.0) * Saturate((0.9 - albedo.r) * 12.0);
  vColor += mix(albedo / max(brightest, 0.25), vec3(1.0, 0.83, 0.52), pane) * glow;
  albedo *= 1.0 - glow;
#endif

  vColor += albedo * Ambient(normal);
#ifndef SHADOWS
  vColor += albedo * uSunColor.rgb * Sunlit(normal);
#endif
#if defined(SHADOWS) || defined(LAMPS)
  vNormal = normal;
  vAlbedo = albedo;
#endif
#ifdef TEXTURED
  vUv = aUv * uUvTransform.xy + uUvTransform.zw;
#endif
}

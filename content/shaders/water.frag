// The sea's surface only: its body and shallows are drawn by what lies under it (see Veiled).

in vec3 vPosition;

uniform sampler2D uNoise;
#ifdef FOAM
uniform highp sampler2D uSceneDepth;
#endif

out vec4 oColor;

void main() {
  float range = length(vPosition);
  vec3 view = vPosition / range;
  vec2 ground = vPosition.xz + uCamera.xz;
  float time = uCamera.w;

  vec2 slope = vec2(0.0);
#ifdef RIPPLES
  slope = textureLod(uNoise, ground / 46.0 + time * vec2(0.011, 0.007), 0.0).gb - 0.5;
  slope += textureLod(uNoise, ground.yx / vec2(-17.0, 23.0) + time * vec2(0.013, -0.016), 0.0).bg - 0.5;
  slope *= 0.5 / (1.0 + range * 0.02);
#endif
  vec3 normal = normalize(vec3(slope.x, 1.0, slope.y));
  vec3 ray = reflect(view, normal);
  ray.y = abs(ray.y) + 0.06;

  float slant = 1.0 - Saturate(-dot(view, normal));
  slant *= slant;
  float alpha = 0.07 + 0.56 * slant * slant;
  vec3 color = SkyColor(ray) * alpha;

#ifdef GLITTER
  float spark = max(dot(normalize(ray), uSunDirection.xyz), 0.0001);
  color += uSunColor.rgb * (pow(spark, 160.0) * 1.6 + pow(spark, 10.0) * 0.14);
#endif
#ifdef FOAM
  float behind = texelFetch(uSceneDepth, ivec2(gl_FragCoord.xy), 0).r / uLens.z;
  behind = min(behind, 1.0);
  float bed = uLens.x * uLens.y / (uLens.y - behind * (uLens.y - uLens.x));
  float depth = (bed * gl_FragCoord.w - 1.0) * abs(vPosition.y);
  float lace = textureLod(uNoise, ground / 14.0 + time * 0.008, 0.0).r;
  float surf = sin(depth * 9.0 + time * 1.3 + lace * 6.0) * 0.5 + 0.5;
  float foam = smoothstep(0.55, 0.8, surf * Saturate(1.15 - depth)) * step(behind, 0.99999) * 0.55;
  color = mix(color, uAmbientAbove.rgb + uSunColor.rgb * 0.7, foam);
  alpha = mix(alpha, 1.0, foam);
#endif

  oColor = vec4(color, alpha) * (1.0 - Remoteness(range));
}

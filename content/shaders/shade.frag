in vec3 vPosition;
in vec4 vColor;

out vec4 oColor;

void main() {
  float range = length(vPosition);
  float unmapped = uShadow.x > 0.0 ? Saturate(range / uShadow.x * 4.0 - 3.0) : 1.0;
  oColor = vColor * (unmapped * (1.0 - Remoteness(range)));
}

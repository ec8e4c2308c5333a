layout(location = 0) in vec2 aPosition;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;

uniform mat4 uModel;  // to clip space

out vec4 vColor;
out vec2 vUv;

void main() {
  gl_Position = uModel * vec4(aPosition, 0.0, 1.0);
  vColor = aColor;
  vUv = aUv;
}

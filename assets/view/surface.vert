// The one vertex shader. view/scene/Resources.cpp keeps, of each #if block, what a material's variant needs.
VARYING vec4 shade;
#if ALBEDO
VARYING vec2 albedoPoint;
#endif
#if LIGHT_MAP
VARYING vec2 lightPoint;
#endif
#if LIT
VARYING vec3 facing;
VARYING vec3 toEye;
#endif

void MAIN()
{
    shade = COLOR * tint;
#if INSTANCED
    mat4 place = INSTANCE_MODEL_MATRIX;
    shade *= INSTANCE_COLOR;
#else
    mat4 place = MODEL_MATRIX;
#endif
    vec4 point = place * vec4(VERTEX, 1.0);
#if ALBEDO
    albedoPoint = UV0;
#endif
#if LIGHT_MAP
    lightPoint = UV1;
#endif
#if LIT
    facing = mat3(place) * NORMAL;
    toEye = CAMERA_POSITION - point.xyz;
#endif
    POSITION = VIEWPROJECTION_MATRIX * point;
    // Squeezed against the near plane, a thing is in front of all else and still hides its own back.
    POSITION.z = mix(POSITION.z, -POSITION.w, 0.98 * inFront);
}

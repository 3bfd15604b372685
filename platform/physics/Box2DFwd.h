#pragma once
// Box2D's types as the physics components' headers name them: by pointer or reference
// only, so that a file using the components compiles without Box2D. The physics
// module's sources include Box2D itself.
class b2Body;
class b2Contact;
class b2Fixture;
class b2Joint;
class b2MouseJoint;
class b2RevoluteJoint;
class b2WheelJoint;
class b2World;
struct b2Vec2;

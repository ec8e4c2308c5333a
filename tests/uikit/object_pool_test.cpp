/*
 * Follows two pooled objects through being handed out, altered, released and handed out again.
 */
#include "uikit/object_pool.h"

#include "support/scene_test.h"

namespace Velmora {
namespace {

using ObjectPoolTest = SceneTest;

TEST_F(ObjectPoolTest, GrowsOnlyWhenEmptyAndHandsOutTheOldestReturnedOnce) {
  Object& parent = Object::Create("Parent");
  ObjectPool pool(Object::CreateTemplate("Row").Add<PooledObject>(), 1, &parent);
  PooledObject& first = pool.GetObject();
  // The pool started with one object, so this call makes it grow. The new object is handed over
  // without being woken.
  PooledObject& second = pool.GetDisabledObject();
  EXPECT_EQ(parent.Children().size(), 2u);
  EXPECT_TRUE(first.IsRunning());
  EXPECT_FALSE(second.IsAwake());

  first.SetEnabled(false);
  first.GetObject().SetParent(&Object::Create("Elsewhere"));
  first.GetObject().SetPosition({1, 2, 3});
  second.Release();
  // A repeated release must not queue the object twice, or both calls below would return `second`.
  second.Release();
  first.Release();
  EXPECT_EQ(first.GetObject().Parent(), &parent);
  // Release restores the parent but leaves the position alone, so a user has to set it.
  EXPECT_EQ(first.GetObject().Position(), Vec3(1, 2, 3));
  EXPECT_EQ(&pool.GetObject(), &second);
  EXPECT_EQ(&pool.GetObject(), &first);
  EXPECT_TRUE(first.IsRunning());
}

}  // namespace
}  // namespace Velmora

#pragma once
// A character a hunter can catch: the player's monkey and the AI monkeys. A hunter's catch
// trigger finds it with GetComponent<ICatchAble>() on the object it touched.
class ICatchAble {
 public:
  virtual void Caught() = 0;

 protected:
  ~ICatchAble() = default;
};

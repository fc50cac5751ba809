// Observers of a CMessenger: IObserver<> is the marker under which an object registers, and
// IObserver<T> declares interest in messages of type T.
#pragma once

namespace Orvane::Core {

template <class T = void>
class IObserver;

// The marker every observer shares (write it IObserver<>). A class that implements several
// IObserver<T> still has one marker, as the typed interfaces derive from it virtually.
template <>
class IObserver<void> {
 public:
  virtual ~IObserver() = default;
};

// Interest in messages of exactly type T; a class may implement it for several types.
template <class T>
class IObserver : public virtual IObserver<void> {
 public:
  virtual void ReceiveMessage(T ev) = 0;
};

}  // namespace Orvane::Core

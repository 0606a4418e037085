// A doubly linked list threaded through its nodes' own prev and next fields,
// owning the nodes: the shape the actor lists and the terrain share.
#pragma once

template <class Node>
class LinkedList {
 public:
  Node* head = nullptr;
  Node* tail = nullptr;

  LinkedList() = default;
  LinkedList(const LinkedList&) = delete;
  LinkedList& operator=(const LinkedList&) = delete;
  ~LinkedList() { DeleteAll(); }

 protected:
  void Link(Node* node) {
    if (!head) head = node;
    if (tail) tail->next = node;
    node->prev = tail;
    node->next = nullptr;
    tail = node;
  }
  // Frees `node`; returns its successor.
  Node* Unlink(Node* node) {
    Node* following = node->next;
    if (node->prev)
      node->prev->next = following;
    else
      head = following;
    if (following)
      following->prev = node->prev;
    else
      tail = node->prev;
    delete node;
    return following;
  }
  void DeleteAll() {
    for (Node* p = head; p;) {
      Node* following = p->next;
      delete p;
      p = following;
    }
    head = tail = nullptr;
  }
};
